# Writes OUTPUT, a C++ source holding the help documents' formulas and
# reference lists (DOCS/maths/*.html, DOCS/refs/*.html) as a table of
# {"maths/p01g1", "<html fragment>"}, so that a report needs no file at run time.
file(GLOB documents ${DOCS}/maths/*.html ${DOCS}/refs/*.html)
list(SORT documents)
set(text "// Generated from the help documents: do not edit.\n#include \"report/ReportDocuments.h\"\n\nnamespace dornavo::report {\n\nconst std::vector<EmbeddedDocument>& EmbeddedDocuments()\n{\n    static const std::vector<EmbeddedDocument> documents = {\n")
foreach(document IN LISTS documents)
  file(RELATIVE_PATH name ${DOCS} ${document})
  string(REGEX REPLACE "\\.html$" "" name "${name}")
  file(READ ${document} content)
  string(APPEND text "        {\"${name}\", R\"dornavo_doc(${content})dornavo_doc\"},\n")
endforeach()
string(APPEND text "    };\n    return documents;\n}\n\n} // namespace dornavo::report\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
