# Run as a script: writes TEMPLATE to OUTPUT with the game's name and summary in each of its languages, taken from
# the more-apps texts in TEXTS, where the built-in catalogue describes this game. FORMAT is "desktop" for a desktop
# entry (@NAMES@ and @SUMMARIES@ become Name and Comment keys) or "metainfo" for AppStream (<name> and <summary>).

# The game's language ids and the locales that desktops and software centres know them by; the first is the default.
set(locales en_us= en_uk=en_GB ch_si=zh_CN ch_tr=zh_TW da=da de=de es=es es_latin=es_419 fi=fi fr=fr hi=hi in=id
            it=it ja=ja ko=ko ms=ms nb=nb nl=nl pl=pl pt=pt ru=ru sv=sv th=th)

# The text of entry NAME in FILE, with the XML escapes left as they stand.
function(read_entry file name result)
  file(STRINGS ${file} lines ENCODING UTF-8 REGEX "<entry name=\"${name}\"")
  if(NOT lines MATCHES "<entry name=\"${name}\"[^>]*>([^<]+)</entry>")
    message(FATAL_ERROR "${file} has no entry \"${name}\"")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(names "")
set(summaries "")
foreach(pair IN LISTS locales)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ ${pair})
  set(id ${CMAKE_MATCH_1})
  set(locale ${CMAKE_MATCH_2})
  set(file ${TEXTS}/x_more_lang_${id}.xml)
  read_entry(${file} "title bramblewick" name)
  read_entry(${file} "description bramblewick" summary)
  # A summary is a phrase, not a sentence: software centres ask for it without a closing stop.
  string(REGEX REPLACE "(\\.|。|।)$" "" summary "${summary}")
  if(FORMAT STREQUAL "desktop")
    foreach(escape "&lt;=<" "&gt;=>" "&quot;=\"" "&apos;='" "&amp;=&")
      string(REGEX MATCH "^([^=]+)=(.*)$" _ "${escape}")
      string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" name "${name}")
      string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" summary "${summary}")
    endforeach()
    set(key "")
    if(locale)
      set(key "[${locale}]")
    endif()
    string(APPEND names "Name${key}=${name}\n")
    string(APPEND summaries "Comment${key}=${summary}\n")
  elseif(FORMAT STREQUAL "metainfo")
    set(attribute "")
    if(locale)
      set(attribute " xml:lang=\"${locale}\"")
    endif()
    string(APPEND names "  <name${attribute}>${name}</name>\n")
    string(APPEND summaries "  <summary${attribute}>${summary}</summary>\n")
  else()
    message(FATAL_ERROR "unknown FORMAT ${FORMAT}")
  endif()
endforeach()

string(STRIP "${names}" NAMES)
string(STRIP "${summaries}" SUMMARIES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
