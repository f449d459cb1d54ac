# FENSTER_SANITIZE builds everything (layer, demo, tests, benchmarks) with
# AddressSanitizer and UBSan.  Undefined behaviour aborts instead of being
# reported and passed over, so a test that runs into it fails.
option(FENSTER_SANITIZE "Build with -fsanitize=address,undefined" OFF)
if(FENSTER_SANITIZE)
  set(FENSTER_SANITIZE_FLAGS
      -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${FENSTER_SANITIZE_FLAGS})
  add_link_options(${FENSTER_SANITIZE_FLAGS})
endif()
