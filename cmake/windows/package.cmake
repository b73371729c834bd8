# SPDX-License-Identifier: MIT
# What the Windows program needs beside gusset.exe, installed into one folder: the Qt libraries and
# plugins it loads, the mingw runtime, the fonts that stand in for the windows' faces, Qt's Persian
# texts and the licences. `cmake --install` fills the folder that the zip and the installer hold.
if(NOT GUSSET_BUILD_UI)
  return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Network)
foreach(module Core Gui Widgets Svg PrintSupport Network)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
# qoffscreen for the subcommands, which paint on no screen.
foreach(plugin platforms:QWindowsIntegrationPlugin platforms:QOffscreenIntegrationPlugin
               styles:QWindowsVistaStylePlugin imageformats:QSvgPlugin iconengines:QSvgIconPlugin)
  string(REPLACE ":" ";" plugin ${plugin})
  list(GET plugin 0 folder)
  list(GET plugin 1 target)
  install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${folder})
endforeach()

# The compiler's runtime: the C++ library, the unwinder, the threads and the stack protector.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime_folder ${libstdcxx} DIRECTORY)
set(GUSSET_WINDOWS_RUNTIME ${runtime_folder}/libstdc++-6.dll ${runtime_folder}/libgcc_s_seh-1.dll
    ${runtime_folder}/libssp-0.dll /usr/${MINGW_TRIPLE}/lib/libwinpthread-1.dll)
install(FILES ${GUSSET_WINDOWS_RUNTIME} DESTINATION .)

# The faces that stand in for Arial, Arial Unicode MS, B Mehr and MS Sans Serif on Linux, from
# the same Debian packages.
set(GUSSET_WINDOWS_FONTS
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
install(FILES ${GUSSET_WINDOWS_FONTS} DESTINATION fonts)
# The tests run from the build folder, where the programs find the fonts beside them as well.
file(COPY ${GUSSET_WINDOWS_FONTS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)

install(FILES /usr/share/qt6/translations/qtbase_fa.qm DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# The program's licence and those of what it carries, as Debian records them.
# Qt's and dxflib's, which the builds of those keep beside them.
set(GUSSET_WINDOWS_LICENCES "" CACHE STRING "Folders of licence texts that the package carries")
foreach(folder IN LISTS GUSSET_WINDOWS_LICENCES)
  install(DIRECTORY ${folder}/ DESTINATION licences)
endforeach()
