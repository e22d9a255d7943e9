# kavelin_form_client_size(TARGET): gives a bare program of a start-up
# benchmark the game's client area, as DESIGN_CLIENT_WIDTH and
# DESIGN_CLIENT_HEIGHT, the form's design size (pixels at 120 pixels per
# inch), so that the floor it sets has as many pixels to paint as the game.
function(kavelin_form_client_size target)
    file(READ ${KAVELIN_FORM} form_text)
    string(REGEX MATCH
        "designClientSize[^<]*<size>[ \n]*<width>([0-9]+)</width>[ \n]*<height>([0-9]+)"
        client_size "${form_text}")
    if(NOT client_size)
        message(FATAL_ERROR "${KAVELIN_FORM} gives no designClientSize")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVELIN_FORM})
    target_compile_definitions(${target} PRIVATE
        DESIGN_CLIENT_WIDTH=${CMAKE_MATCH_1} DESIGN_CLIENT_HEIGHT=${CMAKE_MATCH_2})
endfunction()
