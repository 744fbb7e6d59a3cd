// Traffic-noise core. The run itself is wired in as its parts land.
int main() { return 0; }
