// ZELKOINF: the introduction and help pages, then the score keeper.
int main() { return 0; }
