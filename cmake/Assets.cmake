# Each build folder bakes its own assets, so that presets built at once never share a file. The baker remembers what
# each baked file was made from and makes again only those whose sources changed; what it has rendered before it keeps
# in build/art-cache, which every preset may share, since a result there is stored under a digest of what made it.
set(VELKANDRUM_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(VELKANDRUM_ASSETS_MANIFEST ${VELKANDRUM_ASSETS}.manifest)

# The baker needs the system's own Python: that is the one for which Pillow and NumPy are installed.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.py ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT ${VELKANDRUM_ASSETS_MANIFEST}
    COMMAND ${SYSTEM_PYTHON} -B ${PROJECT_SOURCE_DIR}/art/bake.py ${VELKANDRUM_ASSETS}
            --manifest ${VELKANDRUM_ASSETS_MANIFEST}
    DEPENDS ${asset_sources}
    COMMENT "Baking the assets"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${VELKANDRUM_ASSETS_MANIFEST})
