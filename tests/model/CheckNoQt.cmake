# Fails when the program given as PROGRAM depends on a Qt library: the libraries ldd lists, or
# for a Windows program the DLLs it imports (OBJDUMP -p).
if(PROGRAM MATCHES "\\.exe$")
  set(list_command ${OBJDUMP} -p ${PROGRAM})
else()
  set(list_command ldd ${PROGRAM})
endif()
execute_process(COMMAND ${list_command} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${list_command} failed")
endif()
if(libraries MATCHES "libQt|Qt6[A-Za-z]*\\.dll")
  message(FATAL_ERROR "The pure model links Qt:\n${libraries}")
endif()
