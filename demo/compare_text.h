/* SPDX-License-Identifier: MIT */
#ifndef COMPARE_TEXT_H
#define COMPARE_TEXT_H

#include <stdint.h>

/* Byte-wise comparison of two texts: strcmp's result, unchanged. */
extern "C" int32_t compare_text(const char* left, const char* right);

#endif /* COMPARE_TEXT_H */
