# The libraries the page needs that the WebAssembly toolchain does not bring: SQLite compiled
# from its amalgamation (the copy an npm package ships, installed by scripts/web-deps into
# build/web-node), and the header-only JSON and stb libraries of the Debian packages the native
# build uses, each seen through a folder that holds only it (never the host's /usr/include).

set(GG_WEB_SQLITE_DIR ${GG_WEB_NODE}/node_modules/better-sqlite3/deps/sqlite3)
if(NOT EXISTS ${GG_WEB_SQLITE_DIR}/sqlite3.c)
  message(FATAL_ERROR "No SQLite amalgamation in ${GG_WEB_SQLITE_DIR}: run scripts/web-deps")
endif()
add_library(gg_web_sqlite STATIC ${GG_WEB_SQLITE_DIR}/sqlite3.c)
target_include_directories(gg_web_sqlite SYSTEM PUBLIC ${GG_WEB_SQLITE_DIR})
# One thread, no extensions loaded at run time. No write-ahead log: the browser's storage copies
# the page's files one by one, and with a rollback journal the database file alone is whole after
# every commit (the stores' request for a log then keeps the journal, which SQLite allows).
target_compile_definitions(gg_web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                                 SQLITE_OMIT_WAL SQLITE_DEFAULT_MEMSTATUS=0
                                                 SQLITE_DQS=0)
target_compile_options(gg_web_sqlite PRIVATE -w)

# stage_header_dir(<target> <folder under /usr/include>): an include folder with just that one.
function(gg_web_header_target target)
  set(stage ${PROJECT_BINARY_DIR}/third-party/${target})
  file(MAKE_DIRECTORY ${stage})
  add_library(${target} INTERFACE)
  foreach(dir ${ARGN})
    if(NOT EXISTS /usr/include/${dir})
      message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/setup installs it)")
    endif()
    file(CREATE_LINK /usr/include/${dir} ${stage}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${stage})
endfunction()

gg_web_header_target(gg_web_json nlohmann)
gg_web_header_target(gg_web_stb stb)
target_include_directories(gg_web_stb SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/third-party/gg_web_stb/stb)
