# SPDX-License-Identifier: MIT
#
# Read by cpack before each generator runs (CPACK_PROJECT_CONFIG_FILE): the
# release's time, SOURCE_DATE_EPOCH, is the caller's or else the last
# commit's, taken when the build was configured. The DEB generator dates
# every file and member with it; the archives get it from the scripts below.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "" AND CPACK_LINKED_LIST_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LINKED_LIST_SOURCE_DATE_EPOCH}")
endif()
# A ZIP records its times as local time: in UTC, whatever the builder's zone.
set(ENV{TZ} UTC)
