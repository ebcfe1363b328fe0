// A plain main for a fuzz target: feeds it every file named on the command
// line, and every file in every folder named, so that a crash found by
// libFuzzer reproduces without it (and under any sanitizer).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n);

static int feed(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        fprintf(stderr, "replay: cannot read %s\n", path.c_str());
        return 0;
    }
    std::vector<uint8_t> data;
    int c;
    while ((c = getc(f)) != EOF) data.push_back((uint8_t)c);
    fclose(f);
    LLVMFuzzerTestOneInput(data.data(), data.size());
    return 1;
}

int main(int argc, char **argv)
{
    int count = 0, bad = 0;
    for (int i = 1; i < argc; i++) {
        struct stat st;
        if (stat(argv[i], &st) != 0) {
            fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
            bad = 1;
        } else if (S_ISDIR(st.st_mode)) {
            DIR *d = opendir(argv[i]);
            while (dirent *e = d ? readdir(d) : nullptr)
                if (e->d_name[0] != '.') count += feed(std::string(argv[i]) + "/" + e->d_name);
            if (d) closedir(d);
        } else {
            count += feed(argv[i]);
        }
    }
    printf("replay: %d inputs\n", count);
    return bad || count == 0;
}
