# Links `target` with the pkg-config `modules` and everything they need, taken from their static
# archives: the Linux executable then loads none of them at its start. Each shared library costs
# every start of the program some time, a run without a window included, and the program also
# runs where those libraries are not installed (a server without X).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
function(orvanta_link_static target visibility)
  pkg_check_modules(static_${target} REQUIRED ${ARGN})
  set(archives)
  foreach(library IN LISTS static_${target}_STATIC_LIBRARIES)
    # The C library's own parts stay shared, as the C library itself does.
    if(library MATCHES "^(c|m|dl|pthread|rt)$")
      continue()
    endif()
    find_library(archive_${library} NAMES lib${library}.a REQUIRED)
    list(APPEND archives ${archive_${library}})
  endforeach()
  list(REMOVE_DUPLICATES archives)
  string(REPLACE ";" "," archives "${archives}")
  target_include_directories(${target} ${visibility} ${static_${target}_INCLUDE_DIRS})
  # As a group: the archives refer to one another in both directions.
  target_link_libraries(${target} ${visibility} "$<LINK_GROUP:RESCAN,${archives}>" m
                        Threads::Threads)
endfunction()
