# Build settings, which reach the code through app/BuildSettings.h.

set(KESTROVA_ARCHIVE_KEY "Spillway-Gate-07" CACHE STRING "Key of assets/Art.dat: 16 printable characters")
set(KESTROVA_STORE_KEY "LockKeeper:Kest9" CACHE STRING
    "Key of the saved files: 16 printable characters. After a change, older saves read as absent")
set(KESTROVA_STORE_PREFIX "KSTRV1:" CACHE STRING "Marks a stored value as ours: 7 printable characters")
set(KESTROVA_ENDLESS_CODE "40857" CACHE STRING "The five digits that unlock the endless mode")
set(KESTROVA_URL_HOMEPAGE "https://kestrova.example/" CACHE STRING "Link to the home page")
set(KESTROVA_URL_TWITTER "https://kestrova.example/news" CACHE STRING "Link to the social-media page")
set(KESTROVA_URL_CHECK_UPDATES "https://kestrova.example/updates" CACHE STRING "Link to the update check")
set(KESTROVA_URL_LEADERBOARDS "https://kestrova.example/leaderboards" CACHE STRING "Link to the leaderboards")
set(KESTROVA_FFMPEG_PATH "/usr/local/bin/ffmpeg" CACHE FILEPATH "The encoder that the frame recorder starts")

function(kestrova_require_length setting length)
    string(LENGTH "${${setting}}" actual)
    if(NOT actual EQUAL length OR NOT "${${setting}}" MATCHES "^[ -~]*$")
        message(FATAL_ERROR "${setting} must be ${length} printable ASCII characters")
    endif()
endfunction()
kestrova_require_length(KESTROVA_ARCHIVE_KEY 16)
kestrova_require_length(KESTROVA_STORE_KEY 16)
kestrova_require_length(KESTROVA_STORE_PREFIX 7)
kestrova_require_length(KESTROVA_ENDLESS_CODE 5)

# An installed game finds its content relative to the program, so that the prefix can be moved.
set(KESTROVA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kestrova)
file(RELATIVE_PATH KESTROVA_DATA_DIR_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kestrova)

configure_file(src/app/BuildSettings.h.in generated/include/app/BuildSettings.h @ONLY)
