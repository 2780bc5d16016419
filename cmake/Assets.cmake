# The sample game's application package and resource pack. Every preset shares them; see docs/sample-assets.md.

set(QIVO_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that sees the system's cairo, NumPy and Pillow")
set(QIVO_DATABASE_KEY "sample-db" CACHE STRING "The key that the game-data database is encrypted with")
set(QIVO_RUN_PYTHON ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/tools ${QIVO_PYTHON})

# Always run: the builder finds its own sources, and returns at once when none has changed.
add_custom_target(assets ALL
    COMMAND ${QIVO_RUN_PYTHON} -m assets --key ${QIVO_DATABASE_KEY}
    COMMENT "Building the sample game's assets"
    VERBATIM)
