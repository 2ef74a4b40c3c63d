# Writes a program's man page from its --help and --version with help2man, in Bulgarian like
# the program itself, and compresses it. The include file gives the sections --help has no
# place for: the name line, the synopsis, the files and the related pages.
# cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=<program>.h2m -DOUTPUT=<page>.1.gz -P ManPage.cmake

get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(page_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${page_dir})
execute_process(
  # The texts are UTF-8; in its default C locale help2man turns every Cyrillic letter into "?".
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --no-discard-stderr --section=1
          --include=${INCLUDE} ${PROGRAM}
  OUTPUT_VARIABLE text
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()

# help2man reads only an English "Usage:" as the synopsis: the Bulgarian usage lines at the top
# of the description repeat the synopsis the include file gives.
string(REGEX REPLACE "\n\\.SH DESCRIPTION\nУпотреба:[^\n]*\n(\\.IP\n[^\n]*\n)*\\.PP\n"
       "\n.SH DESCRIPTION\n" text "${text}")

# help2man has no Bulgarian translation: its own headings are put into Bulgarian here.
foreach(heading
    "NAME;ИМЕ" "SYNOPSIS;ОБЗОР" "DESCRIPTION;ОПИСАНИЕ" "OPTIONS;ОПЦИИ" "FILES;ФАЙЛОВЕ"
    "\"SEE ALSO\";\"ВИЖТЕ СЪЩО\""
    "AUTHOR;АВТОР" "\"REPORTING BUGS\";\"ДОКЛАДВАНЕ НА ГРЕШКИ\"" "COPYRIGHT;\"АВТОРСКИ ПРАВА\"")
  list(GET heading 0 english)
  list(GET heading 1 bulgarian)
  string(REPLACE "\n.SH ${english}\n" "\n.SH ${bulgarian}\n" text "${text}")
endforeach()
string(REPLACE "\"User Commands\"" "\"Команди на потребителя\"" text "${text}")

file(WRITE ${page_dir}/${page} "${text}")
execute_process(COMMAND gzip --best --no-name --force ${page_dir}/${page} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${page_dir}/${page}")
endif()
