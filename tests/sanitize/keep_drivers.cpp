// Linked into every sanitized program. The leak checker runs after the graphics driver would have been
// unloaded, and could then not tell the driver's own leaks from ours.
extern "C" int dlclose(void*) {
    return 0;
}
