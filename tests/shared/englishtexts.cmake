# The English texts the tests expect, kept once in englishtexts.json, which
# the Python tests read as it is. For the C++ tests this makes englishtexts.h
# of it at configure time, each text a UTF-8 string of namespace EnglishText
# by its name in the file, and gives it as the target kavelin_english_texts.
set(english_texts_json ${CMAKE_CURRENT_LIST_DIR}/englishtexts.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${english_texts_json})
file(READ ${english_texts_json} json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(english_texts "")
foreach(index RANGE ${last})
    string(JSON name MEMBER "${json}" ${index})
    string(JSON text GET "${json}" ${name} text)
    string(APPEND english_texts
        "inline constexpr char ${name}[] = R\"english_text(${text})english_text\";\n")
endforeach()
set(english_texts_dir ${CMAKE_CURRENT_BINARY_DIR}/englishtexts)
# Written only when it changes, so that configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${english_texts_dir}/englishtexts.h @ONLY CONTENT [[
// Made from tests/shared/englishtexts.json by englishtexts.cmake; edit that file.
#pragma once

namespace EnglishText {
@english_texts@} // namespace EnglishText
]])
add_library(kavelin_english_texts INTERFACE)
target_include_directories(kavelin_english_texts INTERFACE ${english_texts_dir})
