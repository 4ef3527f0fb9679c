# Writes OUT, a C++ source defining `const char* FUNCTION()` that answers the bytes of SCRIPT
# followed by a 0. Bytes are written as numbers so any script size compiles without warnings.
file(READ ${SCRIPT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${SCRIPT}.\nnamespace {\nconst unsigned char kScript[] = {\n${bytes}0x00};\n}\nconst char* ${FUNCTION}() { return reinterpret_cast<const char*>(kScript); }\n")
