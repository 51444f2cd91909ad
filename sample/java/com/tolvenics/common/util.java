package com.tolvenics.common;

import java.io.FileInputStream;
import java.io.IOException;
import zulmar.sample.CallLog;

/** Stands for the class that hands a package to the phone's installer. It only checks that the file can be read. */
public final class util {
    public static final util instance = new util();

    public void InstallAPK(String path) throws IOException {
        CallLog.add("InstallAPK", path);
        new FileInputStream(path).close();
    }

    private util() {}
}
