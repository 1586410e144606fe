find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(CORVATIDE_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the built assets go")

# The asset build keeps track of what changed by itself, so it simply runs every time.
add_custom_target(game_assets ALL
    COMMAND Python3::Interpreter -B tools/assetbuild --out ${CORVATIDE_ASSET_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building assets")

if(NOT CORVATIDE_ASSET_DIR STREQUAL ${PROJECT_BINARY_DIR}/assets)
    file(CREATE_LINK ${CORVATIDE_ASSET_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()
