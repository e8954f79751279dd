// The column names of the parameter file's two header lines, in column order.
#pragma once

#include <array>
#include <string_view>

#include "workbook/stored_set.h"

namespace lumbatec {

// Header line 3 (Japanese) and line 4 (keys): the 19 input columns, then the facing and the
// 12 landmark columns (each text after the first begins with a comma).
inline constexpr std::string_view kInputColumnNames =
    "パラメータ名,性別(1=男.2=女),年齢(歳),身長(cm),体重(kg),立位座位(1=立位.2=座位),"
    "背もたれ使用(1=使用.0=未使用),頸角度(度),体幹前傾角(度),股関節角(度),膝関節角(度),"
    "足関節角(度),荷物重量(kg),荷物水平距離(cm),荷物垂直高さ(cm),力の方向(度),背筋力(kg),"
    "第１接地点(0=両足.1=両膝),第２接地点(0=なし.1=片手.2=両手.3=片肘.4=両肘.5=肩や胸.6=腰や腹)";
inline constexpr std::string_view kLandmarkColumnNames =
    ",フレーム方向(R=右.L=左),頭頂部位置X,頭頂部位置Y,肩関節位置X,肩関節位置Y,大転子位置X,"
    "大転子位置Y,膝関節位置X,膝関節位置Y,足関節位置X,足関節位置Y,荷物位置X,荷物位置Y";
inline constexpr std::string_view kInputColumnKeys =
    "Name,Sex,Age,Height,Weight,Stand/Sit,BackRestUse,NeckAngle,TrunkIncli,HipAngle,"
    "KneeAngle,AnkleAngle,LoadWeight,LoadDist,LoadHeight,LoadAngle,BackStrength,"
    "GroundPoint1,GroundPoint2";
inline constexpr std::string_view kLandmarkColumnKeys =
    ",FDirec,XpHead,YpHead,XpShoulder,YpShoulder,XpTroch,YpTroch,XpKnee,YpKnee,XpFoot,"
    "YpFoot,XpLoad,YpLoad";

// Japanese names of the result columns; their keys are ResultKey(0) to ResultKey(58).
inline constexpr std::array<std::string_view, kResultColumns> kResultColumnNames = {
    "腰部椎間板圧迫力(N)",  // Fc
    "腰部椎間板剪断力(N)",  // Fs
    "脊柱起立筋筋力(N)",  // Fm
    "腹直筋筋力(N)",  // Fmab
    "頸関節(C7/T1)間椎間板圧迫力(N)",  // Fcnk
    "頸関節(C7/T1)筋力(N)",  // Fmnk
    "滑らないのに必要な最大静止摩擦(0～1)",  // Frc
    "全体の重心位置(m.足関節からの距離.体の前が＋)",  // ACGx
    "重心位置にかかる鉛直方向の力(kgf)",  // ACGWy
    "腰部椎間板圧迫力の許容限界値(N)",  // FcLim
    "脊柱起立筋筋力の許容限界値(N)",  // FmLim
    "肘関節まわりモーメント(Nm.片方のみ)",  // MomElbow
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肘関節まわりモーメント(Nm)",  // MomElbowL
    "第２接地点が片手あるいは肩肘の場合の接地側の肘関節まわりモーメント(Nm)",  // MomElbowG
    "肩関節まわりのモーメント(Nm.片方のみ)",  // MomShoulder
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肩関節まわりモーメント(Nm)",  // MomShoulderL
    "第２接地点が片手あるいは肩肘の場合の接地側の肩関節まわりモーメント(Nm)",  // MomShoulderG
    "L5/S1まわりモーメント(Nm)",  // MomL5S1
    "股関節まわりモーメント(Nm.片方のみ)",  // MomHip
    "膝関節まわりモーメント(Nm.片方のみ)",  // MomKnee
    "足関節まわりモーメント(Nm.片方のみ)",  // MomAnkle
    "頸関節まわりモーメント(Nm)",  // MomHead
    "モーメント総計(Nm.座位の場合は膝関節と足関節は加えない)",  // MomTotal
    "肘関節まわり受容率(0～1)",  // MomPElbow
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肘関節まわり受容率(0～1)",  // MomPElbowL
    "第２接地点が片手あるいは肩肘の場合の接地側の肘関節まわり受容率(0～1)",  // MomPElbowG
    "肩関節まわり受容率(0～1.片方のみ)",  // MomPShoulder
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肩関節まわり受容率(0～1)",  // MomPShoulderL
    "第２接地点が片手あるいは肩肘の場合の接地側の肩関節まわり受容率(0～1)",  // MomPShoulderG
    "L5/S1まわり受容率(0～1)",  // MomPL5S1
    "股関節まわり受容率(0～1)",  // MomPHip
    "膝関節まわり受容率(0～1)",  // MomPKnee
    "足関節まわり受容率(0～1)",  // MomPAnkle
    "頸関節まわり受容率(0～1)",  // MomPHead
    "全受容率(0～1.受容率の最低値。座位の場合は膝関節と足関節は考慮しない)",  // MomPTotal
    "肘関節まわりの％ＭＶＣ(0～100)",  // MomMVCElbow
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肘関節まわりの％ＭＶＣ(0～100)",  // MomMVCElbowL
    "第２接地点が片手あるいは肩肘の場合の接地側の肘関節まわりの％ＭＶＣ(0～100)",  // MomMVCElbowG
    "肩関節まわりの％ＭＶＣ(0～100)",  // MomMVCShoulder
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肩関節まわりの％ＭＶＣ(0～100)",  // MomMVCShoulderL
    "第２接地点が片手あるいは肩肘の場合の接地側の肩関節まわりの％ＭＶＣ(0～100)",  // MomMVCShoulderG
    "L5/S1まわりの％ＭＶＣ(0～100)",  // MomMVCL5S1
    "股関節まわりの％ＭＶＣ(0～100)",  // MomMVCHip
    "膝関節まわりの％ＭＶＣ(0～100)",  // MomMVCKnee
    "足関節まわりの％ＭＶＣ(0～100)",  // MomMVCAnkle
    "頸関節まわりの％ＭＶＣ(0～100)",  // MomMVCHead
    "全％ＭＶＣ(0～100.％ＭＶＣの最低値.座位の場合は膝関節と足関節は考慮しない)",  // MomMVCTotal
    "肘関節まわりの許容時間(0～20分)",  // MomTTMElbow
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肘関節まわりの許容時間(0～20分)",  // MomTTMElbowL
    "第２接地点が片手あるいは肩肘の場合の接地側の肘関節まわりの許容時間(0～20分)",  // MomTTMElbowG
    "肩関節まわりの許容時間(0～20分)",  // MomTTMShoulder
    "第２接地点が片手あるいは肩肘の場合の荷物保持側の肩関節まわりの許容時間(0～20分)",  // MomTTMShoulderL
    "第２接地点が片手あるいは肩肘の場合の接地側の肩関節まわりの許容時間(0～20分)",  // MomTTMShoulderG
    "L5/S1まわりの許容時間(0～20分)",  // MomTTML5S1
    "股関節まわりの許容時間(0～20分)",  // MomTTMHip
    "膝関節まわりの許容時間(0～20分)",  // MomTTMKnee
    "足関節まわりの許容時間(0～20分)",  // MomTTMAnkle
    "頸関節まわりの許容時間(0～20分)",  // MomTTMHead
    "総許容時間(0～20分.許容時間の最短値.座位の場合は膝関節と足関節は考慮しない)",  // MomTTMTotal
};

}  // namespace lumbatec
