// The wildcard matching of FileExists and DirectoryExists, for one entry
// name at a time, as a function of its own so that it can be held against
// fnmatch.
#pragma once

#include <string>

// "?" matches any one byte, "*" any run of bytes including none, every other
// byte itself, case-sensitively; a "*" is a wildcard also against a "*" in
// the name.  The patterns "*.*" and "*." stand for "*": any name, with or
// without a dot.
bool WildcardMatches(const std::string& pattern, const std::string& name);
