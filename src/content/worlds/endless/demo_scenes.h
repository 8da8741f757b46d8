#pragma once

namespace kickstand {

class Content;

/// The menu, the free run and the timed run, all on the endless road in winter.
void addRoadDemos(Content& content);

} // namespace kickstand
