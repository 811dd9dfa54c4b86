#pragma once

#include <string>

// Base of the tables that an editor tool assembles from many asset files.
// It only remembers the folder the tool reads; none of this runs in play.
class ConfigAssetManager {
  public:
    virtual ~ConfigAssetManager() = default;

    const std::string& GetFolderPath() const { return folderPath; }
    void SetFolderPath(const std::string& path) { folderPath = path; }
    // Kept for the tool's menu; does nothing.
    void SetFolderPath() {}
    // Logs "Refresh Data"; the tool does the work.
    virtual void RefreshData(const std::string& path);
    // Does nothing.
    virtual void ResetCache() {}

  protected:
    std::string folderPath;
};
