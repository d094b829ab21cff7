#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes, beside the packages of a release, SHA256SUMS over them and an
SPDX 2.3 document (JSON) of the release: the source files of the commit,
each with its licence and copyright as `reuse spdx` reads them, and every
file of every package with its checksums.

    release_manifest.py <packages folder> <source dir> <version> <name>

The packages are the folder's .tar.gz, .zip, .deb and .rpm files. Nothing
written depends on the time, the folder or the machine: the document's
creation time is SOURCE_DATE_EPOCH (the last commit's time when it is not
set), and its namespace is made from the version, the name and the
packages' checksums, so that two runs over the same packages give the same
bytes. `reuse spdx` writes SPDX 2.1 with a random namespace, the current
time and the folder's name; of its output, only what it says of each
source file is kept.
"""
import datetime
import hashlib
import io
import json
import os
import subprocess
import sys
import tarfile
import tempfile
import zipfile
from pathlib import Path

PACKAGE_SUFFIXES = (".tar.gz", ".zip", ".deb", ".rpm")


def digests(data):
    return {"SHA1": hashlib.sha1(data).hexdigest(),
            "SHA256": hashlib.sha256(data).hexdigest()}


def tar_files(fileobj):
    with tarfile.open(fileobj=fileobj, mode="r:*") as tar:
        for member in tar.getmembers():
            if member.isfile():
                yield member.name, tar.extractfile(member).read()


def deb_files(data):
    """The files of a .deb: its data.tar.* member, an ar archive's."""
    assert data.startswith(b"!<arch>\n"), "not an ar archive"
    at = 8
    while at < len(data):
        header = data[at:at + 60]
        name = header[:16].decode().strip().rstrip("/")
        size = int(header[48:58].decode().strip())
        body = data[at + 60:at + 60 + size]
        if name.startswith("data.tar"):
            yield from tar_files(io.BytesIO(body))
        at += 60 + size + (size & 1)


def cpio_files(data):
    """The regular files of a cpio archive in the newc format, as rpm2cpio
    writes an RPM's payload."""
    at = 0
    while at < len(data):
        header = data[at:at + 110]
        if header[:6] not in (b"070701", b"070702"):
            raise ValueError("not a newc cpio archive")
        fields = [int(header[6 + 8 * i:14 + 8 * i], 16) for i in range(13)]
        mode, size, name_size = fields[1], fields[6], fields[11]
        name_at = at + 110
        name = data[name_at:name_at + name_size - 1].decode()
        body_at = (name_at + name_size + 3) & ~3
        if name == "TRAILER!!!":
            return
        if mode & 0o170000 == 0o100000:
            yield name, data[body_at:body_at + size]
        at = (body_at + size + 3) & ~3


def package_files(path):
    data = path.read_bytes()
    name = path.name
    if name.endswith(".tar.gz"):
        files = tar_files(io.BytesIO(data))
    elif name.endswith(".zip"):
        with zipfile.ZipFile(io.BytesIO(data)) as archive:
            files = [(info.filename, archive.read(info))
                     for info in archive.infolist() if not info.is_dir()]
    elif name.endswith(".deb"):
        files = deb_files(data)
    else:
        payload = subprocess.run(["rpm2cpio", str(path)], check=True,
                                 capture_output=True).stdout
        files = cpio_files(payload)
    return sorted((file[2:] if file.startswith("./") else file.lstrip("/"),
                   digests(content)) for file, content in files)


def source_files(source):
    """What `reuse spdx` says of each file of the commit: its name, SHA1,
    licences and copyright, from a clean export of HEAD."""
    with tempfile.TemporaryDirectory() as export:
        archive = subprocess.run(["git", "-C", str(source), "archive", "HEAD"],
                                 check=True, capture_output=True).stdout
        with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
            tar.extractall(export)
        report = subprocess.run(["reuse", "--root", export, "spdx"],
                                check=True, capture_output=True,
                                text=True).stdout
    files, current, text = [], None, None
    for line in report.splitlines():
        if text is not None:  # inside a <text> ... </text> value
            if line.endswith("</text>"):
                text.append(line[:-len("</text>")])
                current["copyright"] = "\n".join(text)
                text = None
            else:
                text.append(line)
            continue
        key, _, value = line.partition(": ")
        if key == "FileName":
            current = {"name": value[2:] if value.startswith("./") else value,
                       "licences": [], "copyright": "NOASSERTION"}
            files.append(current)
        elif current is None:
            continue
        elif key == "FileChecksum" and value.startswith("SHA1: "):
            current["sha1"] = value[len("SHA1: "):]
        elif key == "LicenseInfoInFile":
            current["licences"].append(value)
        elif key == "FileCopyrightText":
            if value.startswith("<text>") and value.endswith("</text>"):
                current["copyright"] = value[6:-7]
            elif value.startswith("<text>"):
                text = [value[6:]]
            else:
                current["copyright"] = value
    return sorted(files, key=lambda f: f["name"])


_given = set()


def spdx_id(*parts):
    """An SPDXRef made of letters, digits, dots and hyphens alone, and
    numbered where two names would give the same one."""
    safe = "SPDXRef-" + "".join(c if c.isalnum() or c in ".-" else "-"
                                for c in "-".join(parts))
    made, count = safe, 1
    while made in _given:
        count += 1
        made = "%s-%d" % (safe, count)
    _given.add(made)
    return made


def checksums(values):
    return [{"algorithm": algorithm, "checksumValue": value}
            for algorithm, value in sorted(values.items())]


def main(folder, source, version, name):
    folder, source = Path(folder), Path(source)
    packages = sorted(p for p in folder.iterdir()
                      if p.name.endswith(PACKAGE_SUFFIXES))
    if not packages:
        sys.exit("no packages in %s" % folder)
    sums = "".join("%s  %s\n" % (hashlib.sha256(p.read_bytes()).hexdigest(),
                                 p.name) for p in packages)
    (folder / "SHA256SUMS").write_text(sums)

    epoch = os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
        ["git", "-C", str(source), "log", "-1", "--format=%ct"], check=True,
        capture_output=True, text=True).stdout.strip()
    created = datetime.datetime.fromtimestamp(
        int(epoch), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    namespace = hashlib.sha256(
        ("%s %s\n" % (version, name) + sums).encode()).hexdigest()[:32]

    doc_packages, doc_files, relationships = [], [], []
    sources_id = spdx_id("Package", "linked_list", "source")
    doc_packages.append({
        "SPDXID": sources_id, "name": "linked_list", "versionInfo": version,
        "supplier": "Organization: the linked_list authors",
        "downloadLocation": "NOASSERTION", "filesAnalyzed": True,
        "licenseConcluded": "MIT", "licenseDeclared": "MIT",
        "copyrightText": "NOASSERTION"})
    relationships.append({"spdxElementId": "SPDXRef-DOCUMENT",
                          "relationshipType": "DESCRIBES",
                          "relatedSpdxElement": sources_id})
    for f in source_files(source):
        file_id = spdx_id("File", "source", f["name"])
        doc_files.append({
            "SPDXID": file_id, "fileName": "./" + f["name"],
            "checksums": checksums({"SHA1": f.get("sha1", "")}),
            "licenseConcluded": "NOASSERTION",
            "licenseInfoInFiles": f["licences"] or ["NOASSERTION"],
            "copyrightText": f["copyright"]})
        relationships.append({"spdxElementId": sources_id,
                              "relationshipType": "CONTAINS",
                              "relatedSpdxElement": file_id})
    for package in packages:
        package_id = spdx_id("Package", package.name)
        doc_packages.append({
            "SPDXID": package_id, "name": package.name,
            "versionInfo": version, "packageFileName": package.name,
            "supplier": "Organization: the linked_list authors",
            "downloadLocation": "NOASSERTION", "filesAnalyzed": True,
            "checksums": checksums(digests(package.read_bytes())),
            "licenseConcluded": "MIT", "licenseDeclared": "MIT",
            "copyrightText": "NOASSERTION"})
        relationships.append({"spdxElementId": "SPDXRef-DOCUMENT",
                              "relationshipType": "DESCRIBES",
                              "relatedSpdxElement": package_id})
        relationships.append({"spdxElementId": package_id,
                              "relationshipType": "GENERATED_FROM",
                              "relatedSpdxElement": sources_id})
        for file_name, values in package_files(package):
            file_id = spdx_id("File", package.name, file_name)
            doc_files.append({
                "SPDXID": file_id, "fileName": "./" + file_name,
                "checksums": checksums(values),
                "licenseConcluded": "NOASSERTION",
                "copyrightText": "NOASSERTION"})
            relationships.append({"spdxElementId": package_id,
                                  "relationshipType": "CONTAINS",
                                  "relatedSpdxElement": file_id})
    document = {
        "spdxVersion": "SPDX-2.3", "dataLicense": "CC0-1.0",
        "SPDXID": "SPDXRef-DOCUMENT",
        "name": "linked_list-%s-%s" % (version, name),
        "documentNamespace": "https://spdx.org/spdxdocs/linked_list-%s-%s-%s"
                             % (version, name, namespace),
        "creationInfo": {"created": created,
                         "creators": ["Organization: the linked_list authors",
                                      "Tool: release_manifest.py"]},
        "packages": doc_packages, "files": doc_files,
        "relationships": relationships}
    (folder / ("linked_list-%s-%s.spdx.json" % (version, name))).write_text(
        json.dumps(document, indent=1, sort_keys=True) + "\n")
    print("%s: SHA256SUMS and the SPDX document of %d package%s" % (
        folder, len(packages), "" if len(packages) == 1 else "s"))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
