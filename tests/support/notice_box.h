/* SPDX-License-Identifier: MIT */
/*
 * The version notice exactly as the terminal box draws it, byte for byte,
 * for the tests that read it back.
 */
#ifndef NOTICE_BOX_H
#define NOTICE_BOX_H

#include <string>

inline const std::string notice_box =
    "\r\n"
    "+- Version ---------------------------------+\r\n"
    "|                                           |\r\n"
    "|  Double Linked List Library Version 1.00  |\r\n"
    "|                                           |\r\n"
    "|                  [ OK ]                   |\r\n"
    "+-------------------------------------------+\r\n";

#endif /* NOTICE_BOX_H */
