#pragma once

namespace kickstand {

class Content;

/// Registers "mopo0" to "mopo28". A copy made in the garage stands still; anywhere else it can be ridden.
void addBikeTemplates(Content& content);

} // namespace kickstand
