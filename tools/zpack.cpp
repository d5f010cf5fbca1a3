// Build-time helper: writes the zlib stream (level 9) of a readable resource file,
// so resources stay readable in the repository and compressed in the program.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zpack INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zpack: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uLongf size = compressBound(uLong(data.size()));
    std::vector<Bytef> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef *>(data.data()), uLong(data.size()), 9) != Z_OK) {
        std::fprintf(stderr, "zpack: compression failed\n");
        return 1;
    }
    std::ofstream o(argv[2], std::ios::binary);
    o.write(reinterpret_cast<const char *>(out.data()), std::streamsize(size));
    return o ? 0 : 1;
}
