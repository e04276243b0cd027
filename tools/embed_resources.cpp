// Build-time generator: turns a resource manifest and the files it names into
// a C++ source holding the bytes and a table of platform::ResourceEntry, and a
// header declaring the function that returns the table.
//
//   embed_resources MANIFEST BASE_DIR OUT.cpp OUT.h FUNCTION
//
// Manifest: one resource a line, "id type file" (file relative to BASE_DIR),
// '#' starts a comment. id is a number or a name; type is BITMAP (a .bmp file,
// stored without its 14-byte file header as the platform's resource compiler
// does, or a PNG), ICON (an .ico file, split into an RT_GROUP_ICON directory
// and one RT_ICON per image, numbered from 1), RCDATA, a number, or any other
// word, which becomes a named type such as "PNG".
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Resource {
  int type_id = 0;        // 0: named type
  std::string type_name;  // when named
  int id = 0;             // 0: named resource
  std::string name;
  Bytes data;
};

struct Failure {
  std::string message;
};

bool IsNumber(const std::string& text) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int NumberOf(const std::string& text, const std::string& where) {
  const long value = std::stol(text);
  if (value < 1 || value > 0xFFFF) throw Failure{where + ": number out of range 1..65535: " + text};
  return static_cast<int>(value);
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{"cannot read " + path};
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

Bytes BitmapResource(const Bytes& file, const std::string& path) {
  if (file.size() >= 8 && file[0] == 0x89 && file[1] == 'P' && file[2] == 'N' && file[3] == 'G') return file;
  if (file.size() < 14 + 40 || file[0] != 'B' || file[1] != 'M') {
    throw Failure{path + ": neither a BMP nor a PNG file"};
  }
  return Bytes(file.begin() + 14, file.end());
}

// Splits an .ico file: ICONDIR (6 bytes) and 16-byte entries (width, height,
// colours, reserved, planes, bits, byte count, offset) into a group directory
// with 14-byte entries ending in the RT_ICON id, and the images.
void AddIcon(const Bytes& file, const std::string& path, const Resource& group_template,
             int& next_icon_id, std::vector<Resource>& out) {
  if (file.size() < 6 || file[0] != 0 || file[1] != 0 || file[2] != 1 || file[3] != 0) {
    throw Failure{path + ": not an icon file"};
  }
  const std::size_t count = file[4] | (file[5] << 8);
  if (count == 0 || 6 + 16 * count > file.size()) throw Failure{path + ": bad icon directory"};
  Resource group = group_template;
  group.data = {0, 0, 1, 0, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::uint32_t size = Le32(file, entry + 8);
    const std::uint32_t offset = Le32(file, entry + 12);
    if (static_cast<std::uint64_t>(offset) + size > file.size()) throw Failure{path + ": image outside the file"};
    const int id = next_icon_id++;
    if (id > 0xFFFF) throw Failure{path + ": too many icon images"};
    group.data.insert(group.data.end(), file.begin() + entry, file.begin() + entry + 12);
    group.data.push_back(static_cast<std::uint8_t>(id));
    group.data.push_back(static_cast<std::uint8_t>(id >> 8));
    Resource image;
    image.type_id = 3;  // RT_ICON
    image.id = id;
    image.data.assign(file.begin() + offset, file.begin() + offset + size);
    out.push_back(std::move(image));
  }
  out.push_back(std::move(group));
}

std::vector<Resource> ReadManifest(const std::string& manifest, const std::string& base) {
  std::ifstream in(manifest);
  if (!in) throw Failure{"cannot read " + manifest};
  std::vector<Resource> resources;
  std::set<std::pair<std::string, std::string>> seen;
  int next_icon_id = 1;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = manifest + ":" + std::to_string(number);
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::string id, type, file, extra;
    if (!(fields >> id)) continue;
    if (!(fields >> type >> file) || (fields >> extra)) throw Failure{where + ": expected \"id type file\""};
    if (!seen.insert({id, type}).second) throw Failure{where + ": duplicate resource " + type + " " + id};
    Resource resource;
    if (IsNumber(id)) {
      resource.id = NumberOf(id, where);
    } else {
      resource.name = id;
    }
    const std::string path = base + "/" + file;
    const Bytes bytes = ReadFile(path);
    if (type == "BITMAP") {
      resource.type_id = 2;
      resource.data = BitmapResource(bytes, path);
    } else if (type == "ICON") {
      resource.type_id = 14;  // RT_GROUP_ICON
      AddIcon(bytes, path, resource, next_icon_id, resources);
      continue;
    } else if (type == "RCDATA") {
      resource.type_id = 10;
      resource.data = bytes;
    } else if (IsNumber(type)) {
      resource.type_id = NumberOf(type, where);
      resource.data = bytes;
    } else {
      resource.type_name = type;
      resource.data = bytes;
    }
    resources.push_back(std::move(resource));
  }
  return resources;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void WriteSource(const std::vector<Resource>& resources, const std::string& path,
                 const std::string& header, const std::string& function, const std::string& manifest) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw Failure{"cannot write " + path};
  out << "// Generated by tools/embed_resources.cpp from " << manifest << "; do not edit.\n";
  out << "#include \"" << header << "\"\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const Bytes& data = resources[i].data;
    out << "alignas(4) const platform::BYTE kData" << i << "[" << (data.empty() ? 1 : data.size()) << "] = {";
    for (std::size_t k = 0; k < data.size(); ++k) {
      if (k % 16 == 0) out << "\n   ";
      char hex[8];
      std::snprintf(hex, sizeof hex, " 0x%02X,", data[k]);
      out << hex;
    }
    if (data.empty()) out << "0";
    out << "\n};\n\n";
  }
  out << "const platform::ResourceEntry kEntries[] = {\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const Resource& r = resources[i];
    out << "    {" << r.type_id << ", " << (r.type_id ? "nullptr" : Quoted(r.type_name)) << ", " << r.id
        << ", " << (r.id ? "nullptr" : Quoted(r.name)) << ", kData" << i << ", " << r.data.size() << "},\n";
  }
  if (resources.empty()) out << "    {0, nullptr, 0, nullptr, nullptr, 0},\n";
  out << "};\n\n}  // namespace\n\nnamespace trivo {\n\n";
  out << "const platform::ResourceTable& " << function << "() {\n";
  out << "  static const platform::ResourceTable table{kEntries, " << resources.size() << "};\n";
  out << "  return table;\n}\n\n}  // namespace trivo\n";
}

void WriteHeader(const std::string& path, const std::string& function, const std::string& manifest) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw Failure{"cannot write " + path};
  out << "// Generated by tools/embed_resources.cpp from " << manifest << "; do not edit.\n";
  out << "#pragma once\n\n#include \"platform/resources/resources.h\"\n\nnamespace trivo {\n\n";
  out << "// The resources embedded from the manifest, to register with\n";
  out << "// platform::RegisterModuleResources when the module is loaded.\n";
  out << "const platform::ResourceTable& " << function << "();\n\n}  // namespace trivo\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: embed_resources MANIFEST BASE_DIR OUT.cpp OUT.h FUNCTION\n";
    return 2;
  }
  try {
    const std::vector<Resource> resources = ReadManifest(argv[1], argv[2]);
    const std::string header_path = argv[4];
    const std::string header_name = header_path.substr(header_path.find_last_of('/') + 1);
    WriteSource(resources, argv[3], header_name, argv[5], argv[1]);
    WriteHeader(header_path, argv[5], argv[1]);
  } catch (const Failure& failure) {
    std::cerr << "embed_resources: " << failure.message << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "embed_resources: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
