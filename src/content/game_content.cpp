#include "content/game_content.h"

namespace kickstand {

Content gameContent() {
    Content content;
    return content;
}

} // namespace kickstand
