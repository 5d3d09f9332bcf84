#!/usr/bin/env python3
"""Writes the scroll-map tables of a world of N small maps as dense as the sample's (12 stages each,
2100 pixels high, with roads, a lock and a cloud per map) as CSV sources for gen_tables.py, for the
scroll-map benchmark.

Usage: make_scroll_world.py <out folder> <small maps>
"""

import os
import sys


def main():
    out, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    rows = {
        "SmallMapInfo": ["mapId,value,height"],
        "MapLevelInfo": ["mapId,levelId,x,y,text,templateName"],
        "MapLevelRoadInfo": ["mapId,value,roadId,x,y,width,height,pictureFolder,pictureFile,pictureFrame,"
                             "actorFolder,actorFile,actorName"],
        "MapLockInfo": ["mapId,lockId,x,y,templateName"],
        "MapCloudInfo": ["mapId,cloudId,x,y,templateName"],
        "MapBackInfo": ["mapId,backId,x,y,width,height,pictureFolder,pictureFile,pictureFrame"],
        "MapActorInfo": ["mapId,actorId,x,y,width,height,actorFolder,actorFile,actorName"],
    }
    stage = 0
    for m in range(1, count + 1):
        rows["SmallMapInfo"].append(f"{m},0,2100")
        for i in range(12):
            stage += 1
            x, y = (140, 260, 400, 520, 400, 260)[i % 6], 2000 - 140 * i
            rows["MapLevelInfo"].append(f"{m},{stage},{x},{y},{stage},tpl_stage_point")
            rows["MapLevelRoadInfo"].append(f"{m},0,{stage},{x + 40},{y - 30},120,80,Sprite/Frame/,Gems.xml,GemGreen,,,")
        rows["MapLockInfo"].append(f"{m},1,220,160,tpl_map_lock")
        rows["MapCloudInfo"].append(f"{m},1,0,-700,tpl_map_cloud")
        if m == 1:
            # As in the sample, only the first map has background pieces.
            rows["MapBackInfo"].append("1,1,0,0,640,960,Sprite/Frame/,Gems.xml,GemBlue")
            rows["MapBackInfo"].append("1,2,0,960,640,960,Sprite/Frame/,Gems.xml,GemPair")
    for name, lines in rows.items():
        with open(os.path.join(out, name + ".csv"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
