// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab's projects in the store: adding, removing, refreshing and restoring folders, the
// tree's expansion, and project files opened as tests.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace quillow {
namespace {

using testing::projectFile;
using testing::StoreRig;

std::vector<std::string> roots(const StoreState& s) {
  std::vector<std::string> out;
  for (const ProjectEntry& p : s.projects) out.push_back(p.rootPath);
  return out;
}

// Walks the writes backwards, so the newest value for the key wins. If the key was never written
// the result is a null Json, which makes a comparison with a real value fail.
Json lastWrite(const testing::RecordingPrefs& prefs, const std::string& key) {
  for (auto it = prefs.writes.rbegin(); it != prefs.writes.rend(); ++it)
    if (it->first == key) return it->second;
  return Json();
}

TEST(ProjectName, IsTheLastComponentOfTheRoot) {
  // Trailing separators are ignored and the backslash counts as one too. A root that consists of
  // the separator alone has no last component and stands for itself.
  const std::pair<std::string, std::string> cases[] = {
      {"/home/ann/code/quill", "quill"}, {"/home/ann/code/quill/", "quill"}, {"C:\\work\\app\\", "app"},
      {"/", "/"},                        {"relative", "relative"}};
  for (const auto& [root, name] : cases) EXPECT_EQ(projectName(root), name) << root;
}

TEST(Projects, AddingReadsTheFolderThenWatchesAndStoresIt) {
  StoreRig rig;
  rig.folders.trees["/p/app"] = {projectFile("main.cpp"), projectFile("src/a.cpp")};
  rig.store.addProject("/p/app");
  EXPECT_TRUE(rig.s().projects.empty()) << "nothing changes before the folder is read";
  rig.folders.answer();
  ASSERT_EQ(roots(rig.s()), std::vector<std::string>{"/p/app"});
  EXPECT_EQ(rig.s().projects[0].name, "app");
  EXPECT_EQ(rig.s().projects[0].files.size(), 2u);
  EXPECT_EQ(rig.folders.watched, std::vector<std::string>{"/p/app"});
  EXPECT_EQ(lastWrite(rig.prefs, "projectPaths"), Json::array({"/p/app"}));

  // The same folder again, or one that cannot be listed, adds nothing.
  const std::size_t reads = rig.folders.reads.size();
  rig.store.addProject("/p/app");
  // A folder already in the list is recognised before any read is requested. The missing one can
  // be refused after its read is answered, and neither leads to another write of the paths.
  EXPECT_EQ(rig.folders.reads.size(), reads);
  rig.store.addProject("/p/missing");
  rig.folders.answer();
  EXPECT_EQ(roots(rig.s()), std::vector<std::string>{"/p/app"});
  EXPECT_EQ(rig.prefs.count("projectPaths"), 1);
}

TEST(Projects, RestoringKeepsStoredOrderAndTheFoldersThatCannotBeListed) {
  StoreRig rig;
  rig.folders.trees["/a"] = {projectFile("x/one.py")};
  rig.folders.trees["/c"] = {projectFile("two.rs")};
  // The stored reference has no display name. It is filled in from the path once the folder's
  // listing is known, as the check below shows.
  rig.store.restoreProjects({"/a", "/gone", "/c"}, SourceRef{"/a", "x/one.py", ""});
  rig.folders.answer();
  EXPECT_EQ(roots(rig.s()), (std::vector<std::string>{"/a", "/c"}));
  EXPECT_EQ(rig.folders.watched, (std::vector<std::string>{"/a", "/c"}));
  ASSERT_TRUE(rig.s().currentSource);
  EXPECT_EQ(*rig.s().currentSource, (SourceRef{"/a", "x/one.py", "one.py"}));
  EXPECT_EQ(rig.folders.reads.back(), "tree /c") << "outside the code lab the file is not opened";

  // Removing a project forgets its file and folder; the unlisted folder stays stored.
  rig.store.removeProject("/a");
  EXPECT_EQ(roots(rig.s()), std::vector<std::string>{"/c"});
  EXPECT_FALSE(rig.s().currentSource);
  EXPECT_EQ(rig.folders.watched, std::vector<std::string>{"/c"});
  // The folder that could not be listed is neither shown nor watched, but it keeps its place ahead
  // of /c in the stored list, so removing another project does not lose it.
  EXPECT_EQ(lastWrite(rig.prefs, "projectPaths"), Json::array({"/gone", "/c"}));
}

TEST(Projects, TheLastFileOfAFolderNoLongerThereIsNotMadeCurrent) {
  StoreRig rig;
  rig.folders.trees["/c"] = {projectFile("two.rs")};
  // The remembered file belongs to the folder that cannot be listed. The other folder restores
  // normally but must not lend the reference its validity.
  rig.store.restoreProjects({"/gone", "/c"}, SourceRef{"/gone", "a.rs", ""});
  rig.folders.answer();
  EXPECT_FALSE(rig.s().currentSource);
}

TEST(Projects, RefreshReplacesTheFilesAndAFailureKeepsThem) {
  StoreRig rig;
  rig.folders.trees["/a"] = {projectFile("one.py")};
  rig.store.addProject("/a");
  rig.folders.answer();
  // Changes the disk alone; the project keeps its old list until a refresh is answered.
  rig.folders.trees["/a"] = {projectFile("one.py"), projectFile("new.py")};
  rig.store.refreshProject("/a");
  rig.folders.answer();
  EXPECT_EQ(rig.s().projects[0].files.size(), 2u);
  // Without its tree the folder can no longer be listed. The refresh then leaves the two known
  // files in place rather than emptying the project.
  rig.folders.trees.erase("/a");
  rig.store.refreshProject("/a");
  rig.folders.answer();
  EXPECT_EQ(rig.s().projects[0].files.size(), 2u);
}

TEST(Projects, TreeNodesToggleAndOpeningAFileExpandsItsFolders) {
  StoreRig rig;
  rig.store.toggleTreeNode(projectTreeKey("/a"));
  EXPECT_TRUE(rig.s().treeExpanded.at("proj:/a"));
  rig.store.toggleTreeNode(projectTreeKey("/a"));
  // A collapsed node stays in the map with the value false; at() would throw if the entry were
  // removed.
  EXPECT_FALSE(rig.s().treeExpanded.at("proj:/a"));
  EXPECT_EQ(rig.prefs.count("treeExpanded"), 2);

  rig.store.expandSourcePath("/a", "src/app/main.cpp");
  // The project and each folder above the file are expanded, but the file itself gets no entry. A
  // zero character separates the root from the relative path, so the string needs an explicit
  // length or it would end there: 6 characters for "dir:/a", one for the zero and 3 for "src" make
  // 10, and with "src/app" 14.
  const std::map<std::string, bool> expected = {{"proj:/a", true},
                                                {std::string("dir:/a\0src", 10), true},
                                                {std::string("dir:/a\0src/app", 14), true}};
  EXPECT_EQ(rig.s().treeExpanded, expected);
  EXPECT_EQ(lastWrite(rig.prefs, "treeExpanded").size(), 3u);
  rig.store.expandSourcePath("/a", "src/app/other.cpp");
  // Two writes came from the toggles and one from the first expansion. The second file lies in the
  // same folders, so nothing changes and nothing is written.
  EXPECT_EQ(rig.prefs.count("treeExpanded"), 3) << "nothing new to store";
}

TEST(Projects, AnOpenedFileIsCleanedAndBecomesTheCodeLabTest) {
  StoreRig rig;
  rig.store.enterCodeLab();
  rig.store.setCodeLabTab("browse");
  // Leaves typed characters and the browse tab behind, so the checks below show that opening a
  // file resets both.
  rig.typeText(U"zz");
  // Texts are keyed by root and path with a bar between them. Cleaning has to drop the interpreter
  // line and the comment, the carriage return and trailing tab, shrink the run of blank lines to
  // one and remove the final newline.
  rig.folders.texts["/a|src/main.py"] = U"#!/usr/bin/env python3\n# tool\nimport os\r\n\n\n\nprint(os.sep)\t\n";
  rig.store.openSourceFile("/a", "src/main.py");
  rig.folders.answer();
  EXPECT_EQ(toUtf8(rig.s().target), "import os\n\nprint(os.sep)");
  EXPECT_EQ(rig.s().typedLength, 0u);
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_EQ(rig.s().filePath, "src/main.py");
  EXPECT_EQ(rig.s().language, "python");
  EXPECT_EQ(rig.s().modeLabel, "source main.py");
  EXPECT_EQ(rig.s().settings.mode, Mode::CodeLab);
  EXPECT_EQ(rig.s().screen, ScreenId::CodeLab);
  EXPECT_EQ(rig.s().codeLabTab, "type");
  EXPECT_EQ(*rig.s().currentSource, (SourceRef{"/a", "src/main.py", "main.py"}));
  // The root and the relative path are stored, not the display name, which can be derived from the
  // path.
  EXPECT_EQ(lastWrite(rig.prefs, "lastSource"), (Json{{"rootPath", "/a"}, {"rel", "src/main.py"}}));
  EXPECT_TRUE(rig.s().treeExpanded.at(std::string("dir:/a\0src", 10)));

  // Ctrl+Enter reads the file from disk again.
  rig.folders.texts["/a|src/main.py"] = U"print(1)\n";
  rig.store.newTest();
  rig.folders.answer();
  EXPECT_EQ(toUtf8(rig.s().target), "print(1)");
}

TEST(Projects, AFileWithoutExtensionIsCleanedInTheLanguageOfItsFirstLines) {
  StoreRig rig;
  rig.store.enterCodeLab();
  // The language marker stands in a comment that cleaning removes, so it can be seen in the raw
  // text alone. The lines starting with # must survive here, although in the Python file above
  // such a line was a comment.
  rig.folders.texts["/a|include/c++/stacktrace"] =
      U"// <stacktrace> -*- C++ -*-\n// Copyright (C) 2022\n\n#ifndef _GLIBCXX_STACKTRACE\n#define _GLIBCXX_STACKTRACE 1\n";
  rig.store.openSourceFile("/a", "include/c++/stacktrace");
  rig.folders.answer();
  EXPECT_EQ(toUtf8(rig.s().target), "#ifndef _GLIBCXX_STACKTRACE\n#define _GLIBCXX_STACKTRACE 1");
  EXPECT_EQ(rig.s().language, "cpp");
}

TEST(Projects, UnreadableAndEmptyFilesBecomeAOneLineComment) {
  StoreRig rig;
  rig.store.enterCodeLab();
  rig.store.openSourceFile("/a", "lib/gone.c");
  rig.folders.answer();
  EXPECT_EQ(toUtf8(rig.s().target), "// could not read lib/gone.c");
  rig.folders.texts["/a|lib/blank.c"] = U"/* only a licence */\n\n   \n";
  rig.store.openSourceFile("/a", "lib/blank.c");
  rig.folders.answer();
  EXPECT_EQ(toUtf8(rig.s().target), "// blank.c is empty after cleaning");
  EXPECT_EQ(rig.s().language, "c");
}

TEST(Projects, ANameThatIsNotUtf8OpensByItsBytesAndIsStoredAsShown) {
  StoreRig rig;
  // rel holds the replacement character U+FFFD as valid UTF-8 for display and storage, while path
  // keeps the raw byte 0xFF that the file system needs. The two differ for this file, so using the
  // wrong one shows up at once.
  ProjectFile bad = projectFile("lib/bad\xEF\xBF\xBD.sh");
  bad.path = "lib/bad\xFF.sh";
  rig.folders.trees["/a"] = {bad, projectFile("lib/good.sh")};
  rig.folders.texts["/a|lib/bad\xFF.sh"] = U"echo bad\n";
  rig.store.addProject("/a");
  rig.folders.answer();
  rig.store.enterCodeLab();
  rig.store.openSourceFile("/a", bad.rel);
  rig.folders.answer();
  // The file was opened by its shown name, yet the read goes out with the original bytes. The
  // saved reference uses the shown form because JSON text has to be UTF-8.
  EXPECT_EQ(rig.folders.reads.back(), "file /a lib/bad\xFF.sh");
  EXPECT_EQ(toUtf8(rig.s().target), "echo bad");
  EXPECT_EQ(rig.s().currentSource->rel, bad.rel);
  EXPECT_EQ(lastWrite(rig.prefs, "lastSource"), (Json{{"rootPath", "/a"}, {"rel", bad.rel}}));
  // Ctrl+Enter and the shuffle find the bytes again from the shown form.
  rig.store.newTest();
  rig.folders.answer();
  EXPECT_EQ(rig.folders.reads.back(), "file /a lib/bad\xFF.sh");
  rig.store.openSourceFile("/a", "lib/good.sh");
  // The request is recorded as soon as the file is opened, so no answer is needed to check it.
  EXPECT_EQ(rig.folders.reads.back(), "file /a lib/good.sh");
}

TEST(Projects, ShuffleWeighsEveryFileTheSame) {
  StoreRig rig;
  rig.folders.trees["/one"] = {projectFile("single.txt")};
  std::vector<ProjectFile> many;
  // With these 99 files and the single one there are 100 in all, so each should come up once in
  // 100 draws.
  for (int i = 0; i < 99; ++i) many.push_back(projectFile("f" + std::to_string(i) + ".txt"));
  rig.folders.trees["/many"] = many;
  rig.store.addProject("/one");
  rig.store.addProject("/many");
  rig.folders.answer();
  int single = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    rig.store.shuffleSource();
    // The comparison adds 1 when the requested file is the lone one. The reads are left
    // unanswered, because the request already names the file drawn.
    single += rig.folders.reads.back() == "file /one single.txt";
  }
  // About 200 of the 20,000 draws should hit the single file, and anything between 100 and 400
  // passes. Choosing a folder first and then a file would give about 10,000.
  EXPECT_GT(single, kDraws / 100 / 2);
  EXPECT_LT(single, kDraws / 100 * 2);
}

TEST(Projects, WithoutFilesACodeLabTestIsThePlaceholder) {
  StoreRig rig;
  rig.store.enterCodeLab();
  // With no project there is no file to request, neither on entering the lab nor on a shuffle.
  EXPECT_TRUE(rig.folders.reads.empty());
  EXPECT_EQ(rig.s().language, "source");
  rig.store.shuffleSource();
  EXPECT_TRUE(rig.folders.reads.empty());
}

}  // namespace
}  // namespace quillow
