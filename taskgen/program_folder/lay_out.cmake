# cmake -DFOLDER=<program folder> -DCONFIG=<example config.ini> -P lay_out.cmake
# Makes work/ and project/ and puts the example config.ini there unless the
# folder already has one, so a vocabulary the user edited is never replaced.
file(MAKE_DIRECTORY "${FOLDER}/work" "${FOLDER}/project")
if(NOT EXISTS "${FOLDER}/config.ini")
  file(COPY "${CONFIG}" DESTINATION "${FOLDER}")
endif()
