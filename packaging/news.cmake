# Reads the release notes (NEWS at the top of the tree): the configuration takes the release
# date of the project's version from them, and the build turns them into the package's
# changelog, so the dates and the notes are written in one place only.
#
# pimbly_read_news(FILE PREFIX) sets, newest release first:
#   PREFIX_VERSIONS        the versions
#   PREFIX_DATES           their dates, YYYY-MM-DD
#   PREFIX_NOTES_<i>       the notes of the i-th release (from 0), one list item a note, each
#                          note's lines joined into one; pimbly_news_text(VAR) makes one
#                          printable
string(ASCII 31 _PIMBLY_NEWS_SEMICOLON)

function(pimbly_news_text var)
  string(REPLACE "${_PIMBLY_NEWS_SEMICOLON}" ";" text "${${var}}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(pimbly_read_news file prefix)
  file(READ "${file}" content)
  # Read as a CMake list of lines: a semicolon would split one, so it is held as a stand-in
  # character (pimbly_news_text gives it back), and a square bracket would keep the list from
  # splitting.
  if(content MATCHES "\\[")
    message(FATAL_ERROR "${file} has a square bracket, which it cannot hold")
  endif()
  string(REPLACE ";" "${_PIMBLY_NEWS_SEMICOLON}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(versions)
  set(dates)
  set(index -1)
  set(note "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9][0-9A-Za-z.+~]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      _pimbly_news_end_note()
      math(EXPR index "${index} + 1")
      list(APPEND versions "${CMAKE_MATCH_1}")
      list(APPEND dates "${CMAKE_MATCH_2}")
      set(notes_${index})
    elseif(index GREATER_EQUAL 0 AND line MATCHES "^- (.*)$")
      _pimbly_news_end_note()
      set(note "${CMAKE_MATCH_1}")
    elseif(index GREATER_EQUAL 0 AND NOT note STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND note " ${CMAKE_MATCH_1}")
    else()
      _pimbly_news_end_note()
    endif()
  endforeach()
  _pimbly_news_end_note()
  if(index LESS 0)
    message(FATAL_ERROR "${file} has no release line (VERSION (YYYY-MM-DD))")
  endif()
  set(${prefix}_VERSIONS "${versions}" PARENT_SCOPE)
  set(${prefix}_DATES "${dates}" PARENT_SCOPE)
  foreach(i RANGE ${index})
    set(${prefix}_NOTES_${i} "${notes_${i}}" PARENT_SCOPE)
  endforeach()
endfunction()

macro(_pimbly_news_end_note)
  if(NOT note STREQUAL "")
    list(APPEND notes_${index} "${note}")
    set(note "")
  endif()
endmacro()
