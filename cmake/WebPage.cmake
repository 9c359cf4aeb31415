# The page: web/src compiled into glyph-gauntlet.js/.wasm with the assets and fonts packed into
# glyph-gauntlet.data, and the page's own index.html beside them in GG_WEB_OUT. The toolchain
# writes .js, not .html: its optimised HTML step needs a minifier Debian's package lacks.
file(GLOB page_sources CONFIGURE_DEPENDS ${GG_ROOT}/web/src/*.cpp)
add_executable(glyph-gauntlet ${page_sources})
target_include_directories(glyph-gauntlet PRIVATE ${GG_ROOT})
target_link_libraries(glyph-gauntlet PRIVATE web_session frontend game engine)
gg_apply_defaults(glyph-gauntlet)
target_compile_options(glyph-gauntlet PRIVATE ${GG_WEB_CODE_FLAGS})
set_target_properties(glyph-gauntlet PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${GG_WEB_OUT})

set(GG_WEB_LINK_FLAGS
    ${GG_WEB_CODE_FLAGS}
    -sDISABLE_EXCEPTION_CATCHING=0
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=0
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1
    -lidbfs.js -lopenal -lhtml5
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_main','_gg_state','_gg_stored_events','_gg_storage_loaded']"
    # SHELL: keeps each option with its value (CMake folds repeated options together).
    "SHELL:--preload-file ${GG_ROOT}/assets@/assets"
    "SHELL:--preload-file ${GG_WEB_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${GG_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--exclude-file *.md")
target_link_options(glyph-gauntlet PRIVATE ${GG_WEB_LINK_FLAGS})
# The packed assets follow the asset folder: any change relinks (and repacks).
file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${GG_ROOT}/assets/*)
set_property(TARGET glyph-gauntlet APPEND PROPERTY LINK_DEPENDS ${page_assets})

add_custom_command(TARGET glyph-gauntlet POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GG_ROOT}/web/index.html
                           ${GG_WEB_OUT}/index.html
                   COMMENT "The page: ${GG_WEB_OUT}/index.html")
