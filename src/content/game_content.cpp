#include "content/game_content.h"

#include "content/models/bike/bike_templates.h"

namespace kickstand {

Content gameContent() {
    Content content;
    addBikeTemplates(content);
    return content;
}

} // namespace kickstand
