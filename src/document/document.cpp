#include "document/document.h"

namespace pimbly {

std::string Document::Caption() const {
  return fileName.empty() ? std::string("Untitled - ") + kAppTitle : fileName + " - " + kAppTitle;
}

}  // namespace pimbly
