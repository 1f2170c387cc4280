# Run as a script: writes the level designs in FOLDER to OUTPUT as C++ initialisers, {"name", "text"} for each.
file(GLOB designs ${FOLDER}/*.txt)
set(initialisers "")
foreach(design IN LISTS designs)
  get_filename_component(name ${design} NAME_WE)
  file(READ ${design} text)
  string(APPEND initialisers "{\"${name}\", R\"design(${text})design\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${initialisers}")
