// Names both keys itself, past the header: the check must find them.
int leak() {
    return store("nextsceneload") + store("level1score" + entry);
}
