// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab's project folders, their tree expansion, and project files opened as tests.
#include <algorithm>
#include <memory>

#include "codelab/content_language.hpp"
#include "codelab/file_language.hpp"
#include "codelab/source_cleaning.hpp"
#include "ports/random.hpp"
#include "store/app_store.hpp"
#include "text/unicode.hpp"

namespace quillow {

// Keeps the list of project folders, remembers which tree nodes are open and turns a project file
// into a typing test. Folder listings are answered in callbacks, so each callback looks at the
// project list again and opens its own Batch before writing. A file goes from openSourceFile
// through sourceFileText, which detects its language and cleans it, to installSourceFile, which
// makes it the session's text and the current source. Changes to the folders and the tree are
// persisted as they are made.
std::string projectName(const std::string& rootPath) {
  const auto end = rootPath.find_last_not_of("/\\");
  // An empty path or one made only of separators has no last component and is returned whole.
  if (end == std::string::npos) return rootPath;
  const auto slash = rootPath.find_last_of("/\\", end);
  const auto start = slash == std::string::npos ? 0 : slash + 1;
  // For "/home/me/app/" end is 11, the slash before the name is at 8 and start is 9, so 3
  // characters give "app".
  return rootPath.substr(start, end + 1 - start);
}

std::string projectTreeKey(const std::string& rootPath) { return "proj:" + rootPath; }

std::string folderTreeKey(const std::string& rootPath, const std::string& folderPath) {
  std::string key = "dir:" + rootPath;
  // A NUL cannot occur in a path, so it keeps the two parts apart; without it "/a" with "bc" and
  // "/ab" with "c" would share the key "dir:/abc".
  key.push_back('\0');
  return key + folderPath;
}

namespace {
Json pathsToJson(const std::vector<std::string>& paths) {
  // Starts as an explicit array so that an empty list is stored as a list.
  Json list = Json::array();
  for (const std::string& p : paths) list.push_back(p);
  return list;
}

Json treeExpandedToJson(const std::map<std::string, bool>& expanded) {
  Json out = Json::object();
  for (const auto& [key, open] : expanded) out[key] = open;
  return out;
}

bool isProject(const std::vector<ProjectEntry>& projects, const std::string& rootPath) {
  return std::any_of(projects.begin(), projects.end(), [&](const ProjectEntry& p) { return p.rootPath == rootPath; });
}

// The bytes to open for a listed rel: a name that is not UTF-8 is shown with U+FFFD but opened
// by its own bytes.
std::string diskPath(const std::vector<ProjectEntry>& projects, const std::string& rootPath, const std::string& rel) {
  for (const ProjectEntry& p : projects) {
    if (p.rootPath != rootPath) continue;
    // The binary search needs the files sorted by rel. It may stop at the next greater entry,
    // hence the equality test below.
    const auto it = std::lower_bound(p.files.begin(), p.files.end(), rel,
                                     [](const ProjectFile& f, const std::string& r) { return f.rel < r; });
    if (it != p.files.end() && it->rel == rel && !it->path.empty()) return it->path;
  }
  // Also the answer for an unlisted file or project, and for an entry with no path of its own.
  return rel;
}
}  // namespace

void AppStore::addProject(const std::string& rootPath) {
  if (!services_.folders || rootPath.empty() || isProject(s_.projects, rootPath)) return;
  services_.folders->readTree(rootPath, [this, rootPath](std::optional<std::vector<ProjectFile>> files) {
    // Checked again because two requests for one folder can both pass the first check before
    // either is answered. A failed read adds nothing.
    if (!files || isProject(s_.projects, rootPath)) return;
    Batch batch(*this);
    s_.projects.push_back({rootPath, projectName(rootPath), std::move(*files)});
    mark(Field::Projects);
    services_.folders->watch(rootPath);
    // The path may be stored already when the folder could not be listed at start-up, so adding it
    // again must not store it twice.
    if (std::find(projectPaths_.begin(), projectPaths_.end(), rootPath) == projectPaths_.end())
      projectPaths_.push_back(rootPath);
    persist("projectPaths", pathsToJson(projectPaths_));
  });
}

void AppStore::removeProject(const std::string& rootPath) {
  Batch batch(*this);
  const auto it = std::find_if(s_.projects.begin(), s_.projects.end(),
                               [&](const ProjectEntry& p) { return p.rootPath == rootPath; });
  if (it == s_.projects.end()) return;
  s_.projects.erase(it);
  mark(Field::Projects);
  // Otherwise newTest would go on opening a file of the removed project. The text being typed
  // stays.
  if (s_.currentSource && s_.currentSource->rootPath == rootPath)
    set(Field::CurrentSource, s_.currentSource, std::optional<SourceRef>{});
  if (services_.folders) services_.folders->unwatch(rootPath);
  std::erase(projectPaths_, rootPath);
  persist("projectPaths", pathsToJson(projectPaths_));
}

void AppStore::refreshProject(const std::string& rootPath) {
  if (!services_.folders || !isProject(s_.projects, rootPath)) return;
  services_.folders->readTree(rootPath, [this, rootPath](std::optional<std::vector<ProjectFile>> files) {
    if (!files) return;
    // Looked up only now, since the project may have been removed or moved within the list while
    // the folder was read.
    const auto it = std::find_if(s_.projects.begin(), s_.projects.end(),
                                 [&](const ProjectEntry& p) { return p.rootPath == rootPath; });
    // An unchanged listing ends here, so views are not told to redraw.
    if (it == s_.projects.end() || it->files == *files) return;
    Batch batch(*this);
    it->files = std::move(*files);
    mark(Field::Projects);
  });
}

void AppStore::restoreProjects(const std::vector<std::string>& rootPaths, const std::optional<SourceRef>& lastSource) {
  // Taken over whole before any read, so a folder that fails to list is still there when the paths
  // are next persisted.
  projectPaths_ = rootPaths;
  lastSource_ = lastSource;
  if (!services_.folders || rootPaths.empty()) return projectsRestored();
  // Set in full before the loop, so an answer that arrives at once cannot bring it to zero early.
  // With 3 folders it goes 3, 2, 1, 0 and projectsRestored runs once.
  restoresPending_ = static_cast<int>(rootPaths.size());
  for (const std::string& rootPath : rootPaths) {
    services_.folders->readTree(rootPath, [this, rootPath](std::optional<std::vector<ProjectFile>> files) {
      Batch batch(*this);
      if (files && !isProject(s_.projects, rootPath)) {
        s_.projects.push_back({rootPath, projectName(rootPath), std::move(*files)});
        mark(Field::Projects);
        services_.folders->watch(rootPath);
      }
      // Failed reads count down too; otherwise one unreadable folder would keep the last file from
      // being restored.
      if (--restoresPending_ == 0) projectsRestored();
    });
  }
}

void AppStore::projectsRestored() {
  if (!lastSource_ || !isProject(s_.projects, lastSource_->rootPath)) return;
  // A session restored from the last run keeps its own file.
  if (s_.currentSource) return;
  Batch batch(*this);
  SourceRef ref = *lastSource_;
  // "src/main.cpp" gives "main.cpp". Without a slash, rfind returns npos, npos + 1 wraps to 0 and
  // the whole rel is the name.
  ref.name = ref.rel.substr(ref.rel.rfind('/') + 1);
  set(Field::CurrentSource, s_.currentSource, std::optional<SourceRef>(ref));
  // In other modes the file only becomes current, and newTest opens it once the code lab is in
  // use.
  if (s_.settings.mode == Mode::CodeLab) openSourceFile(ref.rootPath, ref.rel);
}

void AppStore::toggleTreeNode(const std::string& key) {
  Batch batch(*this);
  std::map<std::string, bool> next = s_.treeExpanded;
  // A key not seen before is inserted as false, so its first toggle opens the node.
  next[key] = !next[key];
  set(Field::TreeExpanded, s_.treeExpanded, std::move(next));
  persist("treeExpanded", treeExpandedToJson(s_.treeExpanded));
}

void AppStore::expandSourcePath(const std::string& rootPath, const std::string& rel) {
  Batch batch(*this);
  std::map<std::string, bool> next = s_.treeExpanded;
  next[projectTreeKey(rootPath)] = true;
  // Each prefix that ends before a slash is a folder: "src/core/a.cpp" opens "src" and "src/core",
  // and the file itself gets no key.
  for (auto slash = rel.find('/'); slash != std::string::npos; slash = rel.find('/', slash + 1))
    next[folderTreeKey(rootPath, rel.substr(0, slash))] = true;
  // Saves a preference write when everything above the file is open already.
  if (next == s_.treeExpanded) return;
  set(Field::TreeExpanded, s_.treeExpanded, std::move(next));
  persist("treeExpanded", treeExpandedToJson(s_.treeExpanded));
}

std::u32string sourceFileText(const std::optional<std::u32string>& raw, const std::string& rel, std::string& language) {
  const std::string name = rel.substr(rel.rfind('/') + 1);
  // Comes before the cleaning, which depends on the language. An unreadable file is judged by its
  // name alone.
  language = detectLanguage(name, raw ? toUtf8(std::u32string_view(*raw).substr(0, kLanguageHeadBytes)) : std::string());
  if (!raw) return U"// could not read " + fromUtf8(rel);
  std::u32string text = cleanSource(*raw, language);
  if (text.empty()) text = U"// " + fromUtf8(name) + U" is empty after cleaning";
  return text;
}

void AppStore::openSourceFile(const std::string& rootPath, const std::string& rel) {
  if (!services_.folders) return;
  // Decided where the file is read, handed over with its text.
  auto language = std::make_shared<std::string>();
  // The first callback captures nothing of the store and only prepares the text; the second one
  // changes the state.
  services_.folders->readSourceFile(
      rootPath, diskPath(s_.projects, rootPath, rel),
      [rel, language](const std::optional<std::u32string>& raw) { return sourceFileText(raw, rel, *language); },
      [this, rootPath, rel, language](std::u32string text) {
        installSourceFile(rootPath, rel, std::move(text), std::move(*language));
      });
}

void AppStore::installSourceFile(const std::string& rootPath, const std::string& rel, std::u32string target,
                                 std::string language) {
  Batch batch(*this);
  // A past test may have been opened while the file was being read.
  leavePastTest();
  const std::string name = rel.substr(rel.rfind('/') + 1);
  GeneratedText text;
  text.target = std::move(target);
  text.language = std::move(language);
  text.modeLabel = modeLabel(modeId(Mode::CodeLab), name);
  // Empties the file path, so the path is set after it.
  installText(std::move(text), ScreenId::CodeLab);
  set(Field::TextOrigin, s_.filePath, rel);
  set(Field::CurrentSource, s_.currentSource, std::optional<SourceRef>(SourceRef{rootPath, rel, name}));
  set(Field::CodeLabTab, s_.codeLabTab, std::string("type"));
  persist("lastSource", Json{{"rootPath", rootPath}, {"rel", rel}});
  expandSourcePath(rootPath, rel);
}

void AppStore::shuffleSource() {
  std::size_t total = 0;
  for (const ProjectEntry& p : s_.projects) total += p.files.size();
  // There is nothing to draw from an empty range.
  if (total == 0) return;
  std::size_t index = randomInt(services_.texts.random(), total);
  for (const ProjectEntry& p : s_.projects) {
    // One draw covers all files, and index is reduced by each project passed over. With 3 and 5
    // files, index 6 skips the first project and picks files[3] of the second.
    if (index < p.files.size()) return openSourceFile(p.rootPath, p.files[index].rel);
    index -= p.files.size();
  }
}

}  // namespace quillow
