// Just enough JSON to read the compositor's answers: a parsed value and its
// members by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fenster::drive {

struct Json {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool flag = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;                            // an array's
  std::vector<std::pair<std::string, Json>> members;  // an object's, in order

  // The member of that name, or a null value when there is none.
  const Json& operator[](const std::string& name) const;
  int Int() const { return static_cast<int>(number); }
};

// The value the text holds; a null value when it is no JSON.
Json ParseJson(const std::string& text);

}  // namespace fenster::drive
