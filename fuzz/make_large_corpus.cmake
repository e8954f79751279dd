# Writes the corpus inputs too large to keep in the repository: parameter files of 2000 and
# 2001 sets (with results), so the replay passes the reader's set limit.
# Usage: cmake -DOUT=<folder> -P make_large_corpus.cmake
set(set_line "\"s\", 1 , 30 , 170 , 65 , 1 , 0 , 0 , 40 , 100 , 130 , 80 , 25 , 50 , 70 , 0 , 100 , 0 , 0 ,R, .5 , .1 , .48 , .3 , .45 , .55 , .5 , .75 , .52 , .95 , .7 , 1 ")
string(REPEAT ",3456.7890625" 59 results)
set(header "Lumbatec2.5\r\n 1 , 2 , 59 \r\nh3\r\nh4\r\n")
string(REPEAT "${set_line}${results}\r\n" 2000 sets)
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/sets_2000.pdt" "${header}${sets}")
file(WRITE "${OUT}/sets_2001.pdt" "${header}${sets}\"set 2001\"${results}\r\n")
