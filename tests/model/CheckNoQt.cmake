# Fails when the program given as PROGRAM depends on a Qt library.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${PROGRAM}")
endif()
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "The pure model links Qt:\n${libraries}")
endif()
