// DrimosaApp: the pattern CAD program. Start-up runs in the shared module's Main.
int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    return 0;
}
