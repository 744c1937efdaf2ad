# Sanitizers apply to everything in the build tree, third-party code compiled here included.
# float-cast-overflow is not part of "undefined": a float past the range of the integer it is
# cast to (a touch far off the screen) is undefined behaviour all the same.
if(QUILLON_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# The fuzz build: coverage for libFuzzer on every source, with the same sanitizers.
if(QUILLON_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow -g)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(QUILLON_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
