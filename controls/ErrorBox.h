#pragma once
// The error box: a modal message box owned by the main window, titled with the
// publisher's name, holding only the text and an OK button. Components that report an
// error are handed one when they are built; an empty one reports none.

#include <functional>
#include <string>

namespace zelmo {

using ErrorBox = std::function<void(const std::string& text)>;

}  // namespace zelmo
