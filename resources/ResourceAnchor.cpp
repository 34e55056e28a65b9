// A static library needs one object file of its own; the pictures
// themselves come in through the resource object that Qt adds to the
// library and hands on to every program that links it.
namespace woolbix_resources {
int ResourceAnchor() { return 0; }
}  // namespace woolbix_resources
