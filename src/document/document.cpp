/*
 * Works the caption out from fileName on each call; the modified flag plays no part.
 */
#include "document/document.h"

#include "platform/translate.h"

namespace pimbly {

std::string Document::Caption() const {
  return fileName.empty() ? Fill(Tr("Window", "Untitled - %1"), {kAppTitle})
                          : fileName + " - " + kAppTitle;
}

}  // namespace pimbly
