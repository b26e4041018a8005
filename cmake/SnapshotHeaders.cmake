# cmake -DROOT=<source root> -DDIRS=<folder;...> -DOUT=<file> -P SnapshotHeaders.cmake
# Copies every header under the folders into one file, each after a line "//@file <path>" (the path
# relative to ROOT), and replaces OUT in one rename, so a reader never sees half a snapshot.
foreach(dir ${DIRS})
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${dir}/*.h)
  list(APPEND headers ${found})
endforeach()
list(SORT headers)
set(tmp "${OUT}.tmp")
file(WRITE ${tmp} "")
foreach(h ${headers})
  file(READ ${ROOT}/${h} text)
  file(APPEND ${tmp} "//@file ${h}\n${text}\n")
endforeach()
file(RENAME ${tmp} ${OUT})
