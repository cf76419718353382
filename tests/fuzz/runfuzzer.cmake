# Runs one fuzzer for RUNS runs with a fixed seed, from the seed folders that exist. New inputs go
# into WORK, emptied first so that every run starts alike; a failing input is left there.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(folders)
foreach(folder IN LISTS SEEDS)
    if(IS_DIRECTORY ${folder})
        list(APPEND folders ${folder})
    endif()
endforeach()
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -artifact_prefix=${WORK}/
            ${WORK}/corpus ${folders}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is in ${WORK}")
endif()
