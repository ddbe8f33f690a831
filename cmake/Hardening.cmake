# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening flags for every target: stack protector, fortified library calls (in
# optimised builds only: they need the optimiser), format checks, read-only relocations bound at
# start. Taken from dpkg-buildflags with every hardening feature on, so a Debian release that
# hardens further is followed; the Debian 12 set where dpkg-buildflags is missing.
set(hardening_compile -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_defines _FORTIFY_SOURCE=2)
set(hardening_link -Wl,-z,relro -Wl,-z,now)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
  foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags_${kind}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags_${kind} UNIX_COMMAND "${flags_${kind}}")
  endforeach()
  unset(ENV{DEB_BUILD_MAINT_OPTIONS})
  # Only the hardening: the optimisation, debug information and path maps stay the build type's.
  list(FILTER flags_CXXFLAGS INCLUDE REGEX "^-(fstack-protector|fstack-clash|fcf-protection|mbranch-protection|Wformat|Werror=format)")
  list(FILTER flags_CPPFLAGS INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
  list(FILTER flags_LDFLAGS INCLUDE REGEX "^-Wl,-z,")
  set(hardening_compile ${flags_CXXFLAGS})
  list(TRANSFORM flags_CPPFLAGS REPLACE "^-D" "" OUTPUT_VARIABLE hardening_defines)
  set(hardening_link ${flags_LDFLAGS})
endif()

add_compile_options(${hardening_compile})
foreach(define IN LISTS hardening_defines)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${define}>)
endforeach()
add_link_options(${hardening_link})
list(JOIN hardening_compile " " shown)
message(STATUS "Hardening: ${shown}, ${hardening_defines} when optimised, ${hardening_link}")
