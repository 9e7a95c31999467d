# campaign.1 made from the program's own help, so the manual says what `campaign --help` says:
#   cmake -DCAMPAIGN=path/to/campaign -DVERSION=1.0.0 -DOUTPUT=campaign.1.gz -P ManPage.cmake
# The page is written gzipped (gzip -9n: no name or time inside, the same bytes each build).
function(roff_text text out)
  # Backslashes first; a line that starts with a dot or an apostrophe would be read as a request.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "\n" "\n\\&" text "${text}")
  string(PREPEND text "\\&")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_of out)
  execute_process(COMMAND ${CAMPAIGN} ${ARGN} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "campaign ${ARGN} --help failed (${status})")
  endif()
  roff_text("${help}" help)
  set(${out} "${help}" PARENT_SCOPE)
endfunction()

help_of(top)
set(page ".TH CAMPAIGN 1 \"\" \"campaign ${VERSION}\" \"User Commands\"
.SH NAME
campaign \\- play and check the game logic of a phone FPS campaign
.SH SYNOPSIS
.B campaign
.RB [ \\-\\-help | \\-\\-version ]
.br
.B campaign run
.RI [ OPTIONS ] \" FILE|FOLDER...\"
.br
.B campaign play
.RI [ OPTIONS ]
.br
.B campaign autoplay
.RI [ OPTIONS ]
.SH DESCRIPTION
.nf
${top}
.fi
")
foreach(sub run play autoplay)
  help_of(help ${sub})
  string(TOUPPER "${sub}" title)
  string(APPEND page ".SH CAMPAIGN ${title}\n.nf\n${help}\n.fi\n")
endforeach()
string(APPEND page ".SH EXIT STATUS
campaign run exits 0 when every file passed, 1 when an expectation failed and 2 on an error;
a wrong option is status 2; a run ended by a signal ends by that signal.
.SH SEE ALSO
The scenario language and the prompt's commands: /usr/share/doc/campaign/docs/scenario\\-reference.md
")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" plain "${OUTPUT}")
file(WRITE "${plain}" "${page}")
execute_process(COMMAND gzip -9nf "${plain}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${plain}")
endif()
