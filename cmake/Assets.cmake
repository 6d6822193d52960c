# The baked assets are the same for every preset, so they lie beside the presets' folders and are made once.
set(VELKANDRUM_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)

# The baker needs the system's own Python: that is the one for which Pillow and NumPy are installed.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.py ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${VELKANDRUM_ASSETS}.stamp
    COMMAND ${SYSTEM_PYTHON} -B ${PROJECT_SOURCE_DIR}/art/bake.py ${VELKANDRUM_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${VELKANDRUM_ASSETS}.stamp
    DEPENDS ${asset_sources}
    COMMENT "Baking the assets")
add_custom_target(assets ALL DEPENDS ${VELKANDRUM_ASSETS}.stamp)
